# Selecting icons and the status label: a press on an empty slot does nothing; a press on a
# file draws its border and clicks; the click opens it in the zoom window. The label unfolds
# to the current folder and, in the hidden user mode with the lamp lit, offers the send
# button; folding gives the page status back.
#> copies 13 $SAMPLES/Sun.ico icons/icon%02d.ico
#> mkdir prog
#> file config/varnelo.ini
[Varnelo]
Save=Yes
StartDir=$TMP/icons
User=K7
#> end
program $TMP/prog/varnelo
start
expect ZodiViva.Label1.Caption = オレ様モードで起動.

# Before any selection the label unfolds to the scanned folder, without a final slash, and no
# send button shows while the lamp is out.
click ZodiViva.Label1 100 100
expect ZodiViva.Label1.Tag = Yes
expect ZodiViva.Label1.Caption = $TMP/icons
expect ZodiViva.Label1.Width = 4290
expect ZodiViva.Dir1.Height = 1155
expect ZodiViva.cmdSend.Visible = False
click ZodiViva.Label1 100 100
expect ZodiViva.Label1.Tag = No
expect ZodiViva.Label1.Width = 2055
expect ZodiViva.Dir1.Height = 1380
expect ZodiViva.Label1.Caption = IconFile: 1/13

# The second page holds one file: its empty slots take no press.
click ZodiViva.ScanFImg
down ZodiViva.Image1(1)
expect ZodiViva.Image1(1).BorderStyle = 0
up ZodiViva.Image1(1)
down ZodiViva.Image1(0)
expect ZodiViva.Image1(0).BorderStyle = 1
up ZodiViva.Image1(0)
expect ZodiViva.Image1(0).BorderStyle = 0
expect ZodiViva.Shape1.FillColor = &H0000FF00
expect ZmForm.Visible = True
expect CurrentFolder = $TMP/icons/

# After the selection the label shows the folder with its slash, and the send button.
click ZodiViva.Label1 100 100
expect ZodiViva.Label1.Caption = $TMP/icons/
expect ZodiViva.cmdSend.Visible = True
# Closing the zoom window does not hide it; folding does, and shows the page status.
close ZmForm
expect ZodiViva.Shape1.FillColor = &H00000000
expect ZodiViva.cmdSend.Visible = True
# With the lamp out the send button activates nothing and types nothing.
click ZodiViva.cmdSend
click ZodiViva.Label1 100 100
expect ZodiViva.cmdSend.Visible = False
expect ZodiViva.Label1.Caption = IconFile: 13/13
close ZodiViva
#< ! pointer 11
#< ! pointer 0
#< ! pointer 11
#< ! pointer 0
#< ! sound "$TMP/prog/CLICK.WAV"
#< ! end
