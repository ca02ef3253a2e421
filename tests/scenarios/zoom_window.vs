# The zoom window: eight zoom steps from level 1 and back with the burst; minimise and restore;
# the enlarged icon's border while pressed and its click sound, also before a double click; a double click with an editor that does not exist beeps,
# says so and closes the window, putting the lamp out.
#> copy $SAMPLES/Sun.ico icons/sun.ico
#> mkdir prog
#> file config/varnelo.ini
[Varnelo]
Save=Yes
StartDir=$TMP/icons
Editor=no-such-editor-here
ZmLeft=600
ZmTop=450
#> end
program $TMP/prog/varnelo
start
click ZodiViva.Image1(0)
expect ZmForm.Width = 1465
expect ZmForm.Height = 1750
expect ZmForm.Left = 600
expect ZmForm.Caption = SUN.ICO
click ZodiViva.cmdZoomImg
click ZodiViva.cmdZoomImg
expect ZmForm.Width = 2425
expect ZmForm.Height = 2710
expect ZmForm.ZmImage1.Width = 2400
expect ZmStyle = 3
click ZodiViva.cmdZoomImg
click ZodiViva.cmdZoomImg
click ZodiViva.cmdZoomImg
click ZodiViva.cmdZoomImg
click ZodiViva.cmdZoomImg
expect ZmForm.Width = 4825
expect ZmStyle = 8
click ZodiViva.cmdZoomImg
expect ZmForm.Width = 1465
expect ZmForm.Height = 1750
expect ZmForm.ZmImage1.Width = 1440
expect ZmStyle = 1

click ZodiViva.cmdIconicImg
expect ZmForm.WindowState = 1
click ZodiViva.cmdZoomImg
expect ZmStyle = 1
click ZodiViva.cmdIconicImg
expect ZmForm.WindowState = 0

down ZmForm.ZmImage1
expect ZmForm.ZmImage1.BorderStyle = 1
up ZmForm.ZmImage1
expect ZmForm.ZmImage1.BorderStyle = 0
dblclick ZmForm.ZmImage1
expect ZmForm.Loaded = False
expect ZodiViva.Shape1.FillColor = &H00000000
expect ZodiViva.cmdClipImg.Picture = cmdClipImgOff
expect ZmLeft = 600

# Reset while the zoom window is minimised: its remembered place stays, the main window's is
# taken, the window closes with its sound.
click ZodiViva.Image1(0)
drag ZmForm 1200 900
click ZodiViva.cmdIconicImg
drag ZodiViva 3000 1500
click ZodiViva.cmdResetImg
expect ZmForm.Loaded = False
expect ZmLeft = 600
expect ZmTop = 450
expect MainLeft = 3000
expect MainTop = 1500
close ZodiViva
#< ! pointer 11
#< ! pointer 0
#< ! sound "$TMP/prog/CLICK.WAV"
#< ! sound "$TMP/prog/ZOOM.WAV"
#< ! sound "$TMP/prog/ZOOM.WAV"
#< ! sound "$TMP/prog/ZOOM.WAV"
#< ! sound "$TMP/prog/ZOOM.WAV"
#< ! sound "$TMP/prog/ZOOM.WAV"
#< ! sound "$TMP/prog/ZOOM.WAV"
#< ! sound "$TMP/prog/ZOOM.WAV"
#< ! sound "$TMP/prog/ZOOM.WAV"
#< ! sound "$TMP/prog/BURST.WAV"
#< ! sound "$TMP/prog/ZOOM.WAV"
#< ! sound "$TMP/prog/PO.WAV"
#< ! sound "$TMP/prog/TOUCH.WAV"
#< ! sound "$TMP/prog/TOUCH.WAV"
#< ! run "no-such-editor-here $TMP/icons/sun.ico" failed
#< ! beep
#< ! message "no-such-editor-hereNot Found." title="Varnelo 0.6c" icon=exclamation
#< ! sound "$TMP/prog/CLICK.WAV"
#< ! sound "$TMP/prog/CLOSE.WAV"
#< ! end
