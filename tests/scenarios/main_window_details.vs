# The about picture starts at the back of its layer, where switching the display off puts it
# again (behind the status label, the twelve slots and the four lines). The zoom window's
# caption is the file name in capitals, letters beyond ASCII too; the folder keeps its case.
# The selection lamp takes no mouse: a double click on it reaches the command panel beneath,
# which reloads the page and so rewrites the unfolded status label.
#> copy $SAMPLES/Sun.ico icons/Été/café ñ.ico
#> file config/varnelo.ini
[Varnelo]
Save=Yes
StartDir=$TMP/icons/Été
#> end
start
expect ZodiViva.Image2.ZOrder = 17
click ZodiViva.cmdAboutImg
expect ZodiViva.Image2.ZOrder = 0
click ZodiViva.cmdAboutImg
expect ZodiViva.Image2.ZOrder = 17

click ZodiViva.Image1(0)
expect ZmForm.Caption = CAFÉ Ñ.ICO
expect CurrentFolder = $TMP/icons/Été/

click ZodiViva.Label1 100 100
expect ZodiViva.Label1.Caption = $TMP/icons/Été/
dblclick ZodiViva.Shape1
expect ZodiViva.Label1.Caption = IconFile: 1/1
expect ZodiViva.Shape1.FillColor = &H0000FF00
close ZodiViva
