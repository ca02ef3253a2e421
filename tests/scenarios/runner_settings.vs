# A settings file and icon files prepared before the run, and a fixed clock that stands still
# and can be moved after the start.
#> copy $SAMPLES/Apple.ico icons/apple.ico
#> mkdir prog
#> file config/browser.ini
[Varnelo]
Save=Yes
MainLeft=300
MainTop=450
StartDir=$TMP/icons
#> end
program $TMP/prog/browser
clock 2024-12-10 08:00:59
screen 800 600
start
expect SaveFlag = 1
expect MainLeft = 300
expect ZodiViva.Left = 300
expect ZodiViva.Top = 450
expect CurrentFolder = $TMP/icons
expect IconCount = 1
expect IconFiles(1) = $TMP/icons/apple.ico
expect IconFiles(2) =
expect ZodiViva.Image1(0).Picture = $TMP/icons/apple.ico
expect ZodiViva.Image1(1).Picture = (none)
expect ZodiViva.MousePointer = 0

# The about picture comes to the front; on 10 December the caption is the fine day's.
expect ZodiViva.Image2.ZOrder = 17
click ZodiViva.cmdAboutImg
expect ZodiViva.Image2.ZOrder = 0
expect ZodiViva.Caption = Just A Fine Day !?
click ZodiViva.cmdAboutImg

# A Wednesday, at the 59th second: the weekday's motto.
clock 2024-12-11 08:00:59
click ZodiViva.cmdAboutImg
expect ZodiViva.Caption = No more soured sentiment !
