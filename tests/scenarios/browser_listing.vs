# The scan lists regular files matching *.ico in any letter case, not hidden ones, folders or
# other files; an empty folder after a full one clears every slot; one file fills slot 0 only.
#> copy $SAMPLES/Apple.ico mixed/A.ICO
#> copy $SAMPLES/Sun.ico mixed/B.ico
#> copy $SAMPLES/Apple.ico mixed/C.BMP
#> copy $SAMPLES/Apple.ico mixed/.hidden.ico
#> mkdir mixed/folder.ico
#> copy $SAMPLES/Apple.ico one/only.ico
#> mkdir empty
#> copies 13 $SAMPLES/Apple.ico many/icon%02d.ico
#> mkdir work
cwd $TMP/work
start
open ZodiViva.Dir1 $TMP/mixed
expect IconCount = 2
expect PageStart = 1
expect CurrentFolder = $TMP/mixed
expect ZodiViva.Label1.Caption = IconFile: 1/2
expect ZodiViva.Image1(2).Tag = No Data
expect ZodiViva.MousePointer = 0
# Picking the drive that holds the open folder keeps that folder.
pick ZodiViva.Drive1 /
expect ZodiViva.Drive1.Drive = /
expect ZodiViva.Dir1.Path = $TMP/mixed
expect IconCount = 2

open ZodiViva.Dir1 $TMP/many
expect IconCount = 13
open ZodiViva.Dir1 $TMP/empty
expect IconCount = 0
expect IconFiles(1) =
expect PageStart = 1
expect ZodiViva.Label1.Caption = IconFile: 0/0
expect ZodiViva.Image1(0).Tag = No Data
expect ZodiViva.Image1(0).Picture = (none)
expect ZodiViva.Image1(11).Tag = No Data

open ZodiViva.Dir1 $TMP/one
expect IconCount = 1
expect IconFiles(1) = $TMP/one/only.ico
expect ZodiViva.Image1(0).Tag = $TMP/one/only.ico
expect ZodiViva.Image1(0).Picture = $TMP/one/only.ico
expect ZodiViva.Image1(1).Tag = No Data
expect ZodiViva.Image1(11).Picture = (none)
expect ZodiViva.Label1.Caption = IconFile: 1/1
close ZodiViva
