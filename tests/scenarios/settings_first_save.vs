# A run without settings: the settings window, created hidden at start-up, opens without
# running its load steps again (no sound, boxes cleared, "Sound (OFF)"); ticking both boxes and
# saving writes a new file of the thirteen keys in order: StartDir is empty before any scan,
# the positions are those of the windows; sound is on from then on.
#> mkdir prog
#> mkdir work
program $TMP/prog/varnelo
cwd $TMP/work
screen 640 480
clock 2026-03-04 05:06:07
start
click ZodiViva.setImg
expect SetForm.Left = 645
expect SetForm.Top = 1020
expect SetForm.Check1.Value = 0
expect SetForm.Check2.Value = 0
expect SetForm.Check2.Caption = Sound (OFF)
expect SetForm.Option1.Value = True
expect PreviousFontName =
check SetForm.Check2 on
expect SetForm.Check2.Caption = Sound (ON)
check SetForm.Check1 on
click SetForm.cmdSetOk
expect Sound = Yes
expect SaveFlag = 1
expect ZmForm.Loaded = True
click ZodiViva.cmdAboutImg
close ZodiViva
#> after config/varnelo.ini
[Varnelo]
Date=2026/03/04 05:06:07
StartDir=
Save=Yes
Editor=ICONEDIT.EXE
MainLeft=2445
MainTop=2130
ZmLeft=645
ZmTop=1125
SetLeft=645
SetTop=1020
FontName=1
Sound=Yes
ZmStyle=0
#> end
#< ! sound "$TMP/prog/PO.WAV"
#< ! end
