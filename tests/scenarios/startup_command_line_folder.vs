# An argument naming a folder opens it in the browser as a start folder would: it is scanned,
# no message, no zoom window, the lamp stays out; StartDir is not read. A trailing "/" names
# the same folder.
#> copy $SAMPLES/Sun.ico icons/sun.ico
#> copy $SAMPLES/MOON.ICO icons/moon.ico
#> file config/varnelo.ini
[Varnelo]
Save=Yes
StartDir=$TMP/nowhere
Sound=Yes
#> end
cwd $TMP/work
start $TMP/icons/
expect ZodiViva.Dir1.Path = $TMP/icons
expect CurrentFolder = $TMP/icons
expect IconCount = 2
expect PageStart = 1
expect ZodiViva.Label1.Caption = Varnelo 0.6c
expect ZmForm.Loaded = False
expect ZodiViva.Shape1.FillColor = &H00000000
expect ZodiViva.cmdZoomImg.Picture = cmdZoomImgOff
#< ! pointer 11
#< ! pointer 0
#< ! end
close ZodiViva
