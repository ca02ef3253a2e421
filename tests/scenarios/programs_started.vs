# The programs the commands start, found on the search path: help opens the help file in the
# text editor; a double click on the enlarged icon starts the icon editor with the icon's path
# as one argument, spaces and all, and closes the zoom window.
#> tool notepad
#> tool iconedit
#> copy $SAMPLES/Sun.ico icons/my icon.ico
#> mkdir prog
#> file config/varnelo.ini
[Varnelo]
Save=Yes
Sound=No
StartDir=$TMP/icons
Editor=ICONEDIT.EXE --new
#> end
program $TMP/prog/varnelo
start
click ZodiViva.cmdHelpImg
click ZodiViva.Image1(0)
dblclick ZmForm.ZmImage1
expect ZmForm.Loaded = False
expect ZodiViva.Shape1.FillColor = &H00000000
close ZodiViva
#> after notepad.args
$TMP/prog/VARNELO.TXT
#> end
#> after iconedit.args
--new
$TMP/icons/my icon.ico
#> end
#< ! pointer 11
#< ! pointer 0
#< ! run "NOTEPAD.EXE $TMP/prog/VARNELO.TXT" ok
#< ! run "ICONEDIT.EXE --new $TMP/icons/my icon.ico" ok
#< ! end
