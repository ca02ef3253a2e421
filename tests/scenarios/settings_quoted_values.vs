# Single quotes around a value are dropped as double quotes are: Save='Yes' loads the settings
# and Editor='gimp' is gimp. A value with a blank at either end, or in quotes of its own, is
# saved in double quotes, so that reading it back gives it whole.
#> mkdir prog
#> copy $SAMPLES/Sun.ico icons /sun.ico
#> file config/varnelo.ini
[Varnelo]
Save='Yes'
Editor='gimp'
FontName="2"
#> end
program $TMP/prog/varnelo
screen 800 600
clock 2026-03-04 05:06:07
start
expect SaveFlag = 1
expect Editor = gimp
expect FontName = 2
open ZodiViva.Dir1 "$TMP/icons "
expect CurrentFolder = $TMP/icons 
click ZodiViva.setImg
type SetForm.Text1 "'my editor'"
click SetForm.cmdSetOk
click ZodiViva.setImg
type SetForm.Text1 " gimp --new "
click SetForm.cmdCan
expect Editor =  gimp --new 
close ZodiViva
#> after config/varnelo.ini
[Varnelo]
Save=Yes
Editor="'my editor'"
FontName=2
Date=2026/03/04 05:06:07
StartDir="$TMP/icons "
MainLeft=3645
MainTop=3030
ZmLeft=3645
ZmTop=3030
SetLeft=3645
SetTop=3030
Sound=Yes
ZmStyle=1
#> end
#< ! pointer 11
#< ! pointer 0
#< ! pointer 11
#< ! pointer 0
#< ! sound "$TMP/prog/PO.WAV"
#< ! sound "$TMP/prog/PO.WAV"
#< ! end
