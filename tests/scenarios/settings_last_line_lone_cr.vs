# A settings file whose last bytes are "[Varnelo]" and a lone CR (old Mac line ends, or a CRLF
# file that lost its last LF): the short save and then the full save each add their keys after
# the header, and the program goes on.
#> mkdir prog
#> bytes config/varnelo.ini [Varnelo]\r
program $TMP/prog/varnelo
clock 2026-03-04 05:06:07
start
expect SaveFlag = 0
click ZodiViva.setImg
click SetForm.cmdSetOk
expect SetForm.Loaded = False
click ZodiViva.setImg
check SetForm.Check1 on
click SetForm.cmdSetOk
expect SetForm.Loaded = False
expect SaveFlag = 1
close ZodiViva
#< ! end
