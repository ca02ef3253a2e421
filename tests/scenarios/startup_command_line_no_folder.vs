# An argument whose folder does not exist either: the message comes twice, the folder list
# stays on the program's folder and that folder is scanned.
#> mkdir prog
#> copy $SAMPLES/Apple.ico prog/apple.ico
#> mkdir work
program $TMP/prog/varnelo
cwd $TMP/work
start $TMP/nowhere/gone.ico
expect ZmForm.Caption = GONE.ICO
expect ZodiViva.Dir1.Path = $TMP/prog
expect CurrentFolder = $TMP/prog
expect IconCount = 1
expect ZodiViva.Shape1.FillColor = &H0000FF00
#< ! message "Not Found \"$TMP/nowhere/gone.ico\" [Path]" title="Varnelo 0.6c" icon=exclamation
#< ! pointer 11
#< ! pointer 0
#< ! message "Not Found \"$TMP/nowhere/gone.ico\" [Path]" title="Varnelo 0.6c" icon=exclamation
#< ! pointer 11
#< ! pointer 0
#< ! end
close ZodiViva
