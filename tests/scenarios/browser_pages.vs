# Pages of twelve with wrap-around for 25, 24, 13, 12, 11 and 0 files.
#> copies 25 $SAMPLES/Apple.ico f25/icon%02d.ico
#> copies 24 $SAMPLES/Apple.ico f24/icon%02d.ico
#> copies 13 $SAMPLES/Apple.ico f13/icon%02d.ico
#> copies 12 $SAMPLES/Apple.ico f12/icon%02d.ico
#> copies 11 $SAMPLES/Apple.ico f11/icon%02d.ico
#> mkdir f0
#> mkdir work
cwd $TMP/work
start

# 25 files: forward to 13, to 25 (one icon), back to 1; backward from the first page to 25.
open ZodiViva.Dir1 $TMP/f25
expect ZodiViva.Label1.Caption = IconFile: 1/25
click ZodiViva.ScanFImg
expect PageStart = 13
expect ZodiViva.Label1.Caption = IconFile: 13/25
click ZodiViva.ScanFImg
expect ZodiViva.Label1.Caption = IconFile: 25/25
expect ZodiViva.Image1(1).Tag = No Data
expect ZodiViva.Image1(11).Tag = No Data
expect ZodiViva.Image1(1).Picture = (none)
click ZodiViva.ScanFImg
expect ZodiViva.Label1.Caption = IconFile: 1/25
click ZodiViva.ScanBImg
expect ZodiViva.Label1.Caption = IconFile: 25/25
click ZodiViva.ScanBImg
expect ZodiViva.Label1.Caption = IconFile: 13/25
click ZodiViva.ScanBImg
expect ZodiViva.Label1.Caption = IconFile: 1/25
expect ZodiViva.MousePointer = 0

# 24 files: backward from the first page shows 13, forward from there goes back to 1.
open ZodiViva.Dir1 $TMP/f24
click ZodiViva.ScanBImg
expect ZodiViva.Label1.Caption = IconFile: 13/24
click ZodiViva.ScanFImg
expect ZodiViva.Label1.Caption = IconFile: 1/24

# 13 files: the second page shows one icon.
open ZodiViva.Dir1 $TMP/f13
click ZodiViva.ScanFImg
expect ZodiViva.Label1.Caption = IconFile: 13/13
expect ZodiViva.Image1(1).Tag = No Data
click ZodiViva.ScanFImg
expect ZodiViva.Label1.Caption = IconFile: 1/13

# 12 files: each click reloads the one page.
open ZodiViva.Dir1 $TMP/f12
click ZodiViva.ScanFImg
expect ZodiViva.Label1.Caption = IconFile: 1/12
click ZodiViva.ScanBImg
expect ZodiViva.Label1.Caption = IconFile: 1/12

# 11 files and an empty folder: a click changes nothing but the look; "Now Loading..." shows
# while the button is held.
open ZodiViva.Dir1 $TMP/f11
down ZodiViva.ScanFImg
expect ZodiViva.Label1.Caption = Now Loading...
expect ZodiViva.ScanFImg.Picture = ScanFImgDn
up ZodiViva.ScanFImg
expect ZodiViva.ScanFImg.Picture = ScanFImgUp
expect ZodiViva.Label1.Caption = IconFile: 1/11
expect PageStart = 1
open ZodiViva.Dir1 $TMP/f0
down ZodiViva.ScanBImg
expect ZodiViva.Label1.Caption = Now Loading...
expect ZodiViva.ScanBImg.Picture = ScanBImgDn
up ZodiViva.ScanBImg
expect ZodiViva.Label1.Caption = IconFile: 0/0
expect ZodiViva.ScanBImg.Picture = ScanBImgUp
close ZodiViva
