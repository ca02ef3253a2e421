# An argument naming an icon file: the zoom window shows it, the lamp is green, the browser
# lists the file's folder and the status shows the page; StartDir is not read.
#> mkdir work
#> copy $SAMPLES/Apple.ico icons/apple.ico
#> copy $SAMPLES/Sun.ico icons/sun.ico
#> file config/varnelo.ini
[Varnelo]
Save=Yes
StartDir=$TMP/nowhere
Sound=No
#> end
cwd $TMP/work
start $TMP/icons/sun.ico
expect ZmForm.Visible = True
expect ZmForm.Caption = SUN.ICO
expect ZmForm.ZmImage1.Picture = $TMP/icons/sun.ico
expect ZmForm.ZmImage1.Tag = $TMP/icons/sun.ico
expect ZmForm.ZmImage1.DragIcon = $TMP/icons/sun.ico
expect ZmForm.Icon = $TMP/icons/sun.ico
expect ZmForm.clipBitMap1.Picture = $TMP/icons/sun.ico
expect ZodiViva.Shape1.FillColor = &H0000FF00
expect ZodiViva.cmdZoomImg.Picture = cmdZoomImgUp
expect ZodiViva.cmdResetImg.Picture = cmdResetImgUp
expect ZodiViva.Dir1.Path = $TMP/icons
expect CurrentFolder = $TMP/icons
expect IconCount = 2
expect ZodiViva.Label1.Caption = IconFile: 1/2
expect ZmForm.Width = 1465
expect ZmForm.Height = 1750
# No sound plays during the start-up, and the missing start folder is never looked at.
#< ! pointer 11
#< ! pointer 0
#< ! pointer 11
#< ! pointer 0
#< ! end
close ZodiViva
