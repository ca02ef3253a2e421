# On a desktop 5120 pixels wide the centred left is 36052 twips, beyond 16 bits: positions are
# held and saved whole. The zoom window, still hidden, keeps its place; the main and settings
# windows would be shown wholly right of the display's one screen (800 x 800 pixels offscreen),
# so they come onto it, the nearest, and their Left and Top say where they are.
#> mkdir prog
program $TMP/prog/varnelo
screen 5120 1440
clock 2026-03-04 05:06:07
start
expect ZodiViva.Left = 7305
expect ZodiViva.Top = 9060
expect ZmForm.Left = 34245
expect ZmForm.Top = 8325
expect ZmForm.Visible = False
click ZodiViva.setImg
expect SetForm.Left = 7995
expect SetForm.Top = 8220
check SetForm.Check1 on
click SetForm.cmdSetOk
expect MainLeft = 7305
expect ZmLeft = 34245
expect SetLeft = 7995
close ZodiViva
#> after config/varnelo.ini
[Varnelo]
Date=2026/03/04 05:06:07
StartDir=
Save=Yes
Editor=ICONEDIT.EXE
MainLeft=7305
MainTop=9060
ZmLeft=34245
ZmTop=8325
SetLeft=7995
SetTop=8220
FontName=1
Sound=No
ZmStyle=0
#> end
