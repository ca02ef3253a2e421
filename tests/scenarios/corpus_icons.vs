# Every real-world icon file of the corpus loads without harm, page after page.
#> corpus
start
open ZodiViva.Dir1 $CORPUS
expect IconCount = 13
expect ZodiViva.Label1.Caption = IconFile: 1/13
click ZodiViva.ScanFImg
expect ZodiViva.Label1.Caption = IconFile: 13/13
close ZodiViva
