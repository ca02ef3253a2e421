# The keys run the mouse gestures they stand for, with the same events in the same order: with
# no icon shown the slot keys do nothing and the paging keys only what their buttons do; the
# arrows stay among the icons shown; in the zoom window Return is the double click, which with a
# missing editor beeps, says so and closes the window; the folder list keeps its own Return and
# arrows, while the commands' keys still work there.
#> copy $SAMPLES/Sun.ico icons/sun.ico
#> mkdir empty/sub
#> mkdir prog
#> tool notepad
#> file config/varnelo.ini
[Varnelo]
Save=Yes
StartDir=$TMP/empty
Sound=Yes
Editor=no-such-editor-here
#> end
program $TMP/prog/varnelo
start
#< ! pointer 11
#< ! pointer 0
key ZodiViva Right
key ZodiViva Return
key ZodiViva Space
key ZodiViva Ctrl+C
expect ZmForm.Loaded = False
key ZodiViva PageDown
expect ZodiViva.Label1.Caption = IconFile: 0/0
expect ZodiViva.ScanFImg.Picture = ScanFImgUp

open ZodiViva.Dir1 $TMP/icons
#< ! pointer 11
#< ! pointer 0
key ZodiViva Right
key ZodiViva Down
key ZodiViva Left
key ZodiViva Up
key ZodiViva Return
#< ! sound "$TMP/prog/CLICK.WAV"
expect ZmForm.ZmImage1.Tag = $TMP/icons/sun.ico
expect ZodiViva.Image1(0).BorderStyle = 0
key ZmForm +
#< ! sound "$TMP/prog/ZOOM.WAV"
key ZodiViva KP_Add
#< ! sound "$TMP/prog/ZOOM.WAV"
expect ZmForm.Width = 2425
expect ZodiViva.cmdZoomImg.Picture = cmdZoomImgUp
key ZmForm Ctrl+C
#< ! sound "$TMP/prog/CLIP.WAV"
#< ! clipboard cleared
#< ! clipboard bitmap 32x32
key ZmForm F1
#< ! run "NOTEPAD.EXE $TMP/prog/VARNELO.TXT" ok
key ZmForm Return
#< ! sound "$TMP/prog/TOUCH.WAV"
#< ! run "no-such-editor-here $TMP/icons/sun.ico" failed
#< ! beep
#< ! message "no-such-editor-hereNot Found." title="Varnelo 0.6c" icon=exclamation
expect ZmForm.Loaded = False
expect ZodiViva.Shape1.FillColor = &H00000000

key ZodiViva Space
#< ! sound "$TMP/prog/CLICK.WAV"
key ZodiViva Escape
#< ! sound "$TMP/prog/CLOSE.WAV"
expect ZmForm.Loaded = False

# Tab: the tool panel, the drive list, the folder list. In the folder list Down and Return open
# the folder below; Escape there still resets.
key ZodiViva Tab
key ZodiViva Return
#< ! sound "$TMP/prog/CLICK.WAV"
key ZodiViva Tab
key ZodiViva Tab
open ZodiViva.Dir1 $TMP/empty
#< ! pointer 11
#< ! pointer 0
key ZodiViva Down
key ZodiViva Return
#< ! pointer 11
#< ! pointer 0
expect ZodiViva.Dir1.Path = $TMP/empty/sub
expect ZmForm.Loaded = True
key ZodiViva Escape
#< ! sound "$TMP/prog/CLOSE.WAV"
expect ZmForm.Loaded = False
key ZodiViva F1
#< ! run "NOTEPAD.EXE $TMP/prog/VARNELO.TXT" ok
close ZodiViva
#< ! end
