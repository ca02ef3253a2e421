# An argument naming the folder that the folder list already shows, without loaded settings:
# the folder is still scanned, with no message; the zoom window exists hidden as after any
# start without settings, and the lamp stays out.
#> copy $SAMPLES/Sun.ico icons/sun.ico
#> copy $SAMPLES/MOON.ICO icons/moon.ico
cwd $TMP/icons
start $TMP/icons
expect ZodiViva.Dir1.Path = $TMP/icons
expect IconCount = 2
expect ZodiViva.Label1.Caption = Varnelo 0.6c
expect ZmForm.Loaded = True
expect ZmForm.Visible = False
expect ZodiViva.Shape1.FillColor = &H00000000
#< ! pointer 11
#< ! pointer 0
#< ! end
close ZodiViva
