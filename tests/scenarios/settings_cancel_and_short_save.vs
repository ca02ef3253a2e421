# The settings window's Cancel drops the style; closing it from its control menu keeps the
# style in memory without applying it; Save with "Load INI File (StartUp)" cleared writes only
# Save=No, and sound stops at once.
#> mkdir prog
#> file config/varnelo.ini
[Varnelo]
Save=Yes
Sound=Yes
FontName=2
Editor=ICONEDIT.EXE
#> end
program $TMP/prog/varnelo
start
expect ZodiViva.Dir1.FontName = System

click ZodiViva.setImg
expect SetForm.Option2.Value = True
expect SetForm.cmdSetOk.FontName = System
click SetForm.Option3
expect FontName = 3
click SetForm.cmdCan
expect FontName = 2
expect ZodiViva.Dir1.FontName = System

click ZodiViva.setImg
click SetForm.Option1
close SetForm
expect FontName = 1
expect ZodiViva.Dir1.FontName = System

click ZodiViva.setImg
check SetForm.Check2 off
expect SetForm.Check2.Caption = Sound (OFF)
check SetForm.Check1 off
click SetForm.cmdSetOk
expect Sound = No
expect SaveFlag = 0
click ZodiViva.cmdAboutImg
expect ZodiViva.Image2.Visible = True
close ZodiViva
#> after config/varnelo.ini
[Varnelo]
Save=No
Sound=Yes
FontName=2
Editor=ICONEDIT.EXE
#> end
#< ! pointer 11
#< ! pointer 0
#< ! sound "$TMP/prog/PO.WAV"
#< ! sound "$TMP/prog/PO.WAV"
#< ! sound "$TMP/prog/PO.WAV"
#< ! end
