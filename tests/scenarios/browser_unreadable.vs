# Files that match but cannot be shown get the unreadable-file icon and keep their path; a
# double click on the command panel reloads the page from disk.
#> file bad/notes.ico
this is text, not an icon
#> end
#> file empty/zero.ico
#> end
#> hex dot/dot.ico
00 00 01 00 01 00                                # an icon file of one entry
01 01 00 00 01 00 01 00 38 00 00 00 16 00 00 00  # 1 x 1, 56 bytes at offset 22
28 00 00 00 01 00 00 00 02 00 00 00 01 00 01 00  # a bitmap header: 1 x 1 pixel, 1 bit
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 ff ff ff 00                          # black and white
80 00 00 00 00 00 00 00                          # one white pixel, opaque
#> end
#> hex bomb/bomb.ico
00 00 01 00 01 00                                # the same icon whose bitmap header
01 01 00 00 01 00 01 00 38 00 00 00 16 00 00 00  # claims 65535 x 32767 pixels
28 00 00 00 ff ff 00 00 fe ff 00 00 01 00 01 00
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
00 00 00 00 ff ff ff 00
80 00 00 00 00 00 00 00
#> end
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
open ZodiViva.Dir1 $TMP/dot
expect ZodiViva.Image1(0).Picture = $TMP/dot/dot.ico
open ZodiViva.Dir1 $TMP/bomb
expect ZodiViva.Image1(0).Picture = unreadable
close ZodiViva
