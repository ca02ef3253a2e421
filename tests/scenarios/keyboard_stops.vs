# Tab walks the panels, the lists, the status label, then the picture buttons in the layout's
# order, passing by the four drawn disabled while no icon is open; Space and Return press them as
# the left mouse button does, Space on the status label unfolds it; Alt+F4 ends the program.
#> copies 13 $SAMPLES/Sun.ico icons/sun%02d.ico
#> mkdir work
#> mkdir prog
#> file config/varnelo.ini
[Varnelo]
Save=Yes
StartDir=$TMP/icons
Sound=Yes
#> end
cwd $TMP/work
program $TMP/prog/varnelo
start
#< ! pointer 11
#< ! pointer 0
expect ZodiViva.Label1.Caption = Varnelo 0.6c

# Back from the command panel: past Zoom, Minimise, Reset and Copy, drawn disabled, to Next page.
key ZodiViva Shift+Tab
key ZodiViva Space
#< ! pointer 11
#< ! pointer 0
expect PageStart = 13
expect ZodiViva.Label1.Caption = IconFile: 13/13
expect ZodiViva.ScanFImg.Picture = ScanFImgUp

# Round to the command panel, then the tool panel, the lists, the status label, Exit, Settings,
# Help and About.
key ZodiViva Tab
key ZodiViva Tab
key ZodiViva Tab
key ZodiViva Tab
key ZodiViva Tab
key ZodiViva Space
expect ZodiViva.Label1.Caption = $TMP/icons
key ZodiViva Return
expect ZodiViva.Label1.Caption = IconFile: 13/13
key ZodiViva Tab
key ZodiViva Tab
key ZodiViva Tab
key ZodiViva Tab
key ZodiViva Return
#< ! sound "$TMP/prog/PO.WAV"
expect ZodiViva.Image2.Visible = True
key ZodiViva Space
expect ZodiViva.Image2.Visible = False

# Settings is two back; the settings window keeps Escape as its Cancel.
key ZodiViva Shift+Tab
key ZodiViva Shift+Tab
key ZodiViva Space
#< ! sound "$TMP/prog/PO.WAV"
expect SetForm.Visible = True
key SetForm Escape
expect SetForm.Loaded = False

key ZodiViva Alt+F4
#< ! end
