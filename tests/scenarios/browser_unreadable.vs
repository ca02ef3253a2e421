# Files that match but cannot be shown get the unreadable-file icon and keep their path; a
# double click on the command panel reloads the page from disk. Every file of the corpus
# loads without harm.
#> file bad/notes.ico
this is text, not an icon
#> end
#> file empty/zero.ico
#> end
#> copy ../../../shared/corpus/ico/decompression_bomb.ico bomb/bomb.ico
#> mkdir work
cwd $TMP/work
start
open ZodiViva.Dir1 $TMP/bad
expect ZodiViva.Image1(0).Picture = unreadable
expect ZodiViva.Image1(0).Tag = $TMP/bad/notes.ico
dblclick ZodiViva.Picture2
expect ZodiViva.Image1(0).Picture = unreadable
expect ZodiViva.Label1.Caption = IconFile: 1/1
open ZodiViva.Dir1 $TMP/empty
expect ZodiViva.Image1(0).Picture = unreadable
expect ZodiViva.Image1(0).Tag = $TMP/empty/zero.ico
open ZodiViva.Dir1 $TMP/bomb
expect ZodiViva.Image1(0).Picture = unreadable
open ZodiViva.Dir1 $SCRIPTS/../../../shared/corpus/ico
expect IconCount = 13
expect ZodiViva.Label1.Caption = IconFile: 1/13
click ZodiViva.ScanFImg
expect ZodiViva.Label1.Caption = IconFile: 13/13
close ZodiViva
