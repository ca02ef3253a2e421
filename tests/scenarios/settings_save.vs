# The settings window's Save with "Load INI File (StartUp)" ticked writes the thirteen keys in
# their order and keeps the hand-written User line; the new font style reaches the main window.
#> copy $SAMPLES/Sun.ico icons/sun.ico
#> mkdir prog
#> file config/varnelo.ini
[Varnelo]
User=Taro
Save=Yes
StartDir=$TMP/icons
Sound=Yes
MainLeft=1500
MainTop=1200
ZmLeft=600
ZmTop=300
SetLeft=3000
SetTop=1500
ZmStyle=3
#> end
program $TMP/prog/varnelo
clock 2026-03-04 05:06:07
start
click ZodiViva.setImg
expect SetForm.Check1.Value = 1
expect SetForm.Check2.Value = 1
expect SetForm.Check2.Caption = Sound (ON)
expect SetForm.Option1.Value = True
expect SetForm.Text1.Text = ICONEDIT.EXE
click SetForm.Option3
expect SetForm.Label1.FontName = Terminal
expect ZodiViva.Dir1.FontName = ＭＳ ゴシック
type SetForm.Text1 "kolourpaint --new"
click SetForm.cmdSetOk
expect SetForm.Loaded = False
expect ZodiViva.Dir1.FontName = Terminal
expect ZodiViva.Label1.FontName = Terminal
expect FontName = 3
expect Editor = kolourpaint --new
close ZodiViva
#> after config/varnelo.ini
[Varnelo]
User=Taro
Save=Yes
StartDir=$TMP/icons
Sound=Yes
MainLeft=1500
MainTop=1200
ZmLeft=600
ZmTop=300
SetLeft=3000
SetTop=1500
ZmStyle=3
Date=2026/03/04 05:06:07
Editor=kolourpaint --new
FontName=3
#> end
#< ! pointer 11
#< ! pointer 0
#< ! sound "$TMP/prog/PO.WAV"
#< ! end
