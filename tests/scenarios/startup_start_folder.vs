# A stored start folder that no longer exists: the not-found message quoting it, then the
# browser shows the program's folder. Style 3 is applied to the three text controls; the user
# is greeted.
#> mkdir prog
#> copy $SAMPLES/Apple.ico prog/apple.ico
#> mkdir work
#> file config/varnelo.ini
; hand-written
[Varnelo]
Save=Yes
StartDir=$TMP/OLDICONS
FontName=3
User=Taro
ZmStyle=12
#> end
program $TMP/prog/varnelo
cwd $TMP/work
start
expect ZodiViva.Dir1.Path = $TMP/prog
expect IconCount = 1
expect ZodiViva.Dir1.FontName = Terminal
expect ZodiViva.Drive1.FontName = Terminal
expect ZodiViva.Label1.FontName = Terminal
expect FontName = 3
expect ZodiViva.Label1.Caption = User: Taro
expect ZmStyle = 12
close ZodiViva
#< ! message "Not Found \"$TMP/OLDICONS\" [Path]" title="Varnelo 0.6c" icon=exclamation
#< ! pointer 11
#< ! pointer 0
#< ! end
