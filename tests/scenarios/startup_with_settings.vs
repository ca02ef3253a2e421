# A settings file holding only Save=Yes: sound on, the default editor, zoom level 1, style 1,
# no user; the start folder is the program's folder, which is scanned; all windows take the
# centred defaults, and the zoom and settings windows are not created.
#> mkdir prog
#> copy $SAMPLES/Apple.ico prog/apple.ico
#> mkdir work
#> file config/varnelo.ini
[Varnelo]
Save=Yes
#> end
program $TMP/prog/varnelo
cwd $TMP/work
screen 640 480
start
expect SaveFlag = 1
expect Sound = Yes
expect User =
expect Editor = ICONEDIT.EXE
expect ZmStyle = 1
expect FontName = 1
expect MainLeft = 2452
expect MainTop = 2130
expect ZmLeft = 2452
expect ZmTop = 2130
expect SetLeft = 2452
expect SetTop = 2130
expect ZodiViva.Left = 2445
expect ZodiViva.Top = 2130
expect ZmForm.Loaded = False
expect SetForm.Loaded = False
expect ZodiViva.Dir1.Path = $TMP/prog
expect ZodiViva.Drive1.Drive = /
expect CurrentFolder = $TMP/prog
expect IconCount = 1
expect ZodiViva.Image1(0).Tag = $TMP/prog/apple.ico
# The scan ran during the start-up: its status text gave way to the version.
expect ZodiViva.Label1.Caption = Varnelo 0.6c
expect ZodiViva.MousePointer = 0
close ZodiViva
#< ! pointer 11
#< ! pointer 0
#< ! end
