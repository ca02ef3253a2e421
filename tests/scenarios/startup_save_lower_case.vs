# Only the exact word "Yes" loads the settings: "yes" does not.
#> mkdir work
#> file config/varnelo.ini
[Varnelo]
Save=yes
Sound=Yes
User=Taro
#> end
cwd $TMP/work
start
expect SaveFlag = 0
expect Sound =
expect User =
expect ZodiViva.Label1.Caption = Varnelo 0.6c
expect ZmForm.Loaded = True
close ZodiViva
