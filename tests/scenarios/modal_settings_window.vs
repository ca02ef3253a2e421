# While the settings window is open it takes all input: a click on a slot, the zoom, about and
# exit buttons, a double click on the command panel or the enlarged icon, a drive picked, a
# folder opened, a key and closing the main or the zoom window from its control menu change
# nothing, play nothing and start nothing.
# Once the settings window has closed, the same input works again. Which of the two icons
# slot 0 shows is the folder's listing order, which differs between file systems.
#> copy $SAMPLES/Sun.ico icons/sun.ico
#> copy $SAMPLES/MOON.ICO icons/moon.ico
#> mkdir icons/more
#> mkdir prog
#> file config/varnelo.ini
[Varnelo]
Save=Yes
Sound=Yes
StartDir=$TMP/icons
#> end
#< ! pointer 11
#< ! pointer 0
#< ! sound "$TMP/prog/CLICK.WAV"
#< ! sound "$TMP/prog/PO.WAV"
#< ! sound "$TMP/prog/CLICK.WAV"
#< ! sound "$TMP/prog/ZOOM.WAV"
#< ! sound "$TMP/prog/PO.WAV"
#< ! end
program $TMP/prog/varnelo
start
expect IconCount = 2
click ZodiViva.Image1(0)
expect ZodiViva.Shape1.FillColor = &H0000FF00
expect ZmForm.Width = 1465

click ZodiViva.setImg
expect SetForm.Visible = True
# It has no minimise button: a request to minimise it leaves it shown.
minimize SetForm
expect SetForm.WindowState = 0
expect SetForm.Visible = True
click ZodiViva.Image1(1)
expect ZodiViva.Image1(1).BorderStyle = 0
expect ZmForm.ZmImage1.Tag = $LISTED(icons,1)
click ZodiViva.cmdZoomImg
expect ZmForm.Width = 1465
expect ZmStyle = 1
click ZodiViva.cmdAboutImg
expect ZodiViva.Image2.Visible = False
expect ZodiViva.Drive1.Visible = True
dblclick ZodiViva.Picture2
expect IconCount = 2
open ZodiViva.Dir1 $TMP/icons/more
expect ZodiViva.Dir1.Path = $TMP/icons
pick ZodiViva.Drive1 /
expect ZodiViva.Dir1.Path = $TMP/icons
key ZodiViva Tab
click ZodiViva.cmdExitImg
down ZmForm.ZmImage1
expect ZmForm.ZmImage1.BorderStyle = 0
up ZmForm.ZmImage1
dblclick ZmForm.ZmImage1
close ZmForm
expect ZmForm.Loaded = True
expect ZodiViva.Shape1.FillColor = &H0000FF00
close ZodiViva
expect ZodiViva.Loaded = True
expect SetForm.Loaded = True

# The settings window's own controls still work; its cancel button closes it.
click SetForm.cmdCan
expect SetForm.Loaded = False
click ZodiViva.Image1(1)
expect ZmForm.ZmImage1.Tag = $LISTED(icons,2)
click ZodiViva.cmdZoomImg
expect ZmForm.Width = 1945
click ZodiViva.cmdAboutImg
expect ZodiViva.Image2.Visible = True
close ZmForm
expect ZmForm.Loaded = False
close ZodiViva
