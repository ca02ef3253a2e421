# Every save in which a write failed says so once, the short save as the full one: here the
# settings file's name is taken by a folder, so neither can write it.
#> mkdir prog
#> mkdir config/varnelo.ini
program $TMP/prog/varnelo
start
click ZodiViva.setImg
check SetForm.Check1 off
click SetForm.cmdSetOk
expect SetForm.Loaded = False
expect SaveFlag = 0
click ZodiViva.setImg
check SetForm.Check1 on
click SetForm.cmdSetOk
expect SetForm.Loaded = False
expect SaveFlag = 1
close ZodiViva
#< ! message "Varnelo.ini の書き込みに失敗しました．" title="Varnelo 0.6c" icon=none
#< ! message "Varnelo.ini の書き込みに失敗しました．" title="Varnelo 0.6c" icon=none
#< ! end
