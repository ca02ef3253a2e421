# The picture buttons' looks under each mouse sequence, their commands on a click, and the four
# buttons that follow the selection lamp.
#> copy $SAMPLES/Sun.ico icons/sun.ico
#> mkdir prog
#> file config/varnelo.ini
[Varnelo]
Save=Yes
StartDir=$TMP/icons
Sound=Yes
#> end
program $TMP/prog/varnelo
start

# Press, drag out, drag back in, release outside: the rest look, and no command.
down ZodiViva.cmdAboutImg
expect ZodiViva.cmdAboutImg.Picture = cmdAboutImgDwn
move ZodiViva.cmdAboutImg left -15 100
expect ZodiViva.cmdAboutImg.Picture = cmdAboutImgUp
move ZodiViva.cmdAboutImg left 100 100
expect ZodiViva.cmdAboutImg.Picture = cmdAboutImgDwn
move ZodiViva.cmdAboutImg left 405 285
expect ZodiViva.cmdAboutImg.Picture = cmdAboutImgDwn
move ZodiViva.cmdAboutImg left 420 100
expect ZodiViva.cmdAboutImg.Picture = cmdAboutImgUp
up ZodiViva.cmdAboutImg left 420 100
expect ZodiViva.cmdAboutImg.Picture = cmdAboutImgUp
expect ZodiViva.Image2.Tag = No

# The right button: pressed on press, rest on release, moves change nothing, no command.
down ZodiViva.cmdAboutImg right
expect ZodiViva.cmdAboutImg.Picture = cmdAboutImgDwn
move ZodiViva.cmdAboutImg right -15 100
expect ZodiViva.cmdAboutImg.Picture = cmdAboutImgDwn
up ZodiViva.cmdAboutImg right
expect ZodiViva.cmdAboutImg.Picture = cmdAboutImgUp
expect ZodiViva.Image2.Tag = No

# Both buttons held: moving changes nothing.
down ZodiViva.cmdAboutImg left
down ZodiViva.cmdAboutImg right
move ZodiViva.cmdAboutImg left+right -15 100
expect ZodiViva.cmdAboutImg.Picture = cmdAboutImgDwn
up ZodiViva.cmdAboutImg right -15 100
up ZodiViva.cmdAboutImg left -15 100
expect ZodiViva.cmdAboutImg.Picture = cmdAboutImgUp
expect ZodiViva.Image2.Tag = No

# With the lamp out a lamp button shows its pressed look while held and its disabled look
# after; its click plays nothing and its command does nothing.
down ZodiViva.cmdZoomImg
expect ZodiViva.cmdZoomImg.Picture = cmdZoomImgDwn
up ZodiViva.cmdZoomImg
expect ZodiViva.cmdZoomImg.Picture = cmdZoomImgOff
click ZodiViva.cmdZoomImg
click ZodiViva.cmdClipImg
click ZodiViva.cmdIconicImg
expect ZmForm.Loaded = False
expect ZmStyle = 1

# A selection lights the lamp: the four buttons rest in their released looks.
click ZodiViva.Image1(0)
expect ZodiViva.Shape1.FillColor = &H0000FF00
expect ZodiViva.cmdZoomImg.Picture = cmdZoomImgUp
expect ZodiViva.cmdClipImg.Picture = cmdClipImgUp
expect ZodiViva.cmdIconicImg.Picture = cmdIconicImgUp
expect ZodiViva.cmdResetImg.Picture = cmdResetImgUp
down ZodiViva.cmdClipImg
move ZodiViva.cmdClipImg left -15 100
expect ZodiViva.cmdClipImg.Picture = cmdClipImgUp
up ZodiViva.cmdClipImg left -15 100

# Zoom and copy play their sounds first; reset plays its own and closes the zoom window.
click ZodiViva.cmdZoomImg
expect ZmStyle = 2
expect ZmForm.Width = 1945
click ZodiViva.cmdClipImg
click ZodiViva.cmdResetImg
expect ZmForm.Loaded = False
expect ZodiViva.Shape1.FillColor = &H00000000
expect ZodiViva.cmdZoomImg.Picture = cmdZoomImgOff
expect ZodiViva.cmdResetImg.Picture = cmdResetImgOff
# Reset with the lamp out still remembers the main window's place, silently.
drag ZodiViva 1500 1200
click ZodiViva.cmdResetImg
expect MainLeft = 1500
expect MainTop = 1200

# The exit button ends the program.
click ZodiViva.cmdExitImg
#< ! pointer 11
#< ! pointer 0
#< ! sound "$TMP/prog/CLICK.WAV"
#< ! sound "$TMP/prog/ZOOM.WAV"
#< ! sound "$TMP/prog/CLIP.WAV"
#< ! clipboard cleared
#< ! clipboard bitmap 32x32
#< ! sound "$TMP/prog/CLOSE.WAV"
#< ! end
