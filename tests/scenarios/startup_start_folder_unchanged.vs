# A stored start folder equal to the folder list's first folder: nothing is scanned and the
# slots stay empty. A font style other than 1 to 3 applies no style. The hidden user mode
# greets in its own words.
#> mkdir work
#> copy $SAMPLES/Apple.ico work/apple.ico
#> file config/varnelo.ini
[Varnelo]
Save=Yes
StartDir=$TMP/work
FontName=7
User=K7
#> end
cwd $TMP/work
start
expect IconCount = 0
expect ZodiViva.Image1(0).Tag = No Data
expect ZodiViva.Label1.Caption = オレ様モードで起動.
expect FontName = 7
expect ZodiViva.Dir1.FontName = ＭＳ ゴシック
close ZodiViva
#< ! end
