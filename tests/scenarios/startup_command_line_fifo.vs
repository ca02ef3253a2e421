# A FIFO named on the command line is a file that cannot be loaded: the start-up trap's
# message quotes it and the start-up goes on at once, the zoom window open without a picture.
#> mkdir prog
#> copy $SAMPLES/Sun.ico icons/sun.ico
#> fifo icons/pipe.ico
program $TMP/prog/varnelo
start $TMP/icons/pipe.ico
expect ZmForm.Visible = True
expect ZmForm.Caption = PIPE.ICO
expect ZmForm.ZmImage1.Picture = (none)
expect ZodiViva.Dir1.Path = $TMP/icons
expect IconCount = 1
close ZodiViva
#< ! message "Not Found \"$TMP/icons/pipe.ico\" [Path]" title="Varnelo 0.6c" icon=exclamation
#< ! pointer 11
#< ! pointer 0
#< ! pointer 11
#< ! pointer 0
#< ! pointer 11
#< ! pointer 0
#< ! end
