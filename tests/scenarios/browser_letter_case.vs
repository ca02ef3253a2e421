# The scan matches "*.ico" with ASCII letters folded only, whatever the user's language (this
# script runs again under Turkish and US English): the four names whose extension is .ico in
# some case of ASCII letters are listed, not the dotless i nor the dotted capital I. The zoom
# caption's capitals are the same in every language too.
#> copy $SAMPLES/Apple.ico letters/A.ICO
#> copy $SAMPLES/Apple.ico letters/C.Ico
#> copy $SAMPLES/Apple.ico letters/b.ico
#> copy $SAMPLES/Apple.ico letters/d.iCO
#> copy $SAMPLES/Apple.ico letters/E.ıco
#> copy $SAMPLES/Apple.ico letters/F.İCO
#> copy $SAMPLES/Sun.ico one/icon ı.ico
cwd $TMP/work
start
open ZodiViva.Dir1 $TMP/letters
expect IconCount = 4
expect ZodiViva.Label1.Caption = IconFile: 1/4
expect ZodiViva.Image1(4).Tag = No Data
open ZodiViva.Dir1 $TMP/one
click ZodiViva.Image1(0)
expect ZmForm.Caption = ICON I.ICO
close ZodiViva
