# An argument naming a missing file in an existing folder: one message quoting the argument;
# the zoom window opens empty with the file name as its caption and a green lamp; the browser
# ends on the file's folder, scanned once by the move there and once more by the start-up.
# Before that the trap moved it to the program's folder, which is scanned too.
#> mkdir prog
#> mkdir work
#> copy $SAMPLES/Apple.ico icons/apple.ico
program $TMP/prog/varnelo
cwd $TMP/work
start $TMP/icons/gone.ico
expect ZmForm.Visible = True
expect ZmForm.Caption = GONE.ICO
expect ZmForm.ZmImage1.Picture = (none)
expect ZmForm.ZmImage1.Tag = $TMP/icons/gone.ico
expect ZodiViva.Shape1.FillColor = &H0000FF00
expect ZodiViva.Dir1.Path = $TMP/icons
expect IconCount = 1
expect ZodiViva.Label1.Caption = IconFile: 1/1
#< ! message "Not Found \"$TMP/icons/gone.ico\" [Path]" title="Varnelo 0.6c" icon=exclamation
#< ! pointer 11
#< ! pointer 0
#< ! pointer 11
#< ! pointer 0
#< ! pointer 11
#< ! pointer 0
#< ! end
close ZodiViva
