# A settings file that is a FIFO is unreadable: the start-up goes on at once without loading
# the settings, and a save cannot write it, which the message says once.
#> mkdir prog
#> fifo config/varnelo.ini
program $TMP/prog/varnelo
start
expect SaveFlag = 0
expect ZodiViva.Visible = True
click ZodiViva.setImg
check SetForm.Check1 on
click SetForm.cmdSetOk
expect SetForm.Loaded = False
close ZodiViva
#< ! message "Varnelo.ini の書き込みに失敗しました．" title="Varnelo 0.6c" icon=none
#< ! end
