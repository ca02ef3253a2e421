# Saved positions beyond 16 bits are read whole and not corrected; a window they would show
# wholly off every screen is placed on the nearest one when it is shown, and its Left and Top
# are then where it is. A hidden window keeps the place it was given.
#> mkdir prog
#> copy $SAMPLES/Sun.ico icons/sun.ico
#> file config/varnelo.ini
[Varnelo]
Save=Yes
StartDir=$TMP/icons
MainLeft=40000
MainTop=-40000
ZmLeft=70000
ZmTop=3000
SetLeft=2147483647
SetTop=1500
#> end
program $TMP/prog/varnelo
start
expect MainLeft = 40000
expect MainTop = -40000
expect ZmLeft = 70000
expect SetLeft = 2147483647
expect ZodiViva.Left = 7305
expect ZodiViva.Top = 0
expect IconCount = 1
click ZodiViva.Image1(0)
expect ZmForm.Visible = True
expect ZmForm.Left = 10530
expect ZmForm.Top = 3000
expect ZmLeft = 70000
click ZodiViva.setImg
expect SetForm.Left = 7995
expect SetForm.Top = 1500
close SetForm
close ZodiViva
