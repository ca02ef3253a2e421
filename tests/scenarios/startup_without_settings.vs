# No settings file and no argument on a 640 x 480 screen: the windows are centred (fitted to
# whole pixels), the zoom and settings windows exist hidden at their offsets, no folder is
# scanned, the lamp is out and sound is off.
#> mkdir icons
#> copy $SAMPLES/Apple.ico icons/apple.ico
cwd $TMP/icons
screen 640 480
start
expect ZodiViva.Left = 2445
expect ZodiViva.Top = 2130
expect ZodiViva.Width = 4695
expect ZodiViva.Height = 2940
expect ZodiViva.Caption = Varnelo
expect ZodiViva.Visible = True
expect ZmForm.Loaded = True
expect ZmForm.Visible = False
expect ZmForm.Left = 645
expect ZmForm.Top = 1125
expect ZmForm.Width = 1410
expect ZmForm.Height = 1410
expect SetForm.Loaded = True
expect SetForm.Visible = False
expect SetForm.Left = 645
expect SetForm.Top = 1020
expect ZodiViva.Label1.Caption = Varnelo 0.6c
expect ZodiViva.Dir1.Path = $TMP/icons
expect IconCount = 0
expect PageStart = 0
expect ZodiViva.Image1(0).Tag = No Data
expect ZodiViva.Image1(0).Picture = (none)
expect ZodiViva.Image1(11).Tag = No Data
expect ZodiViva.Shape1.FillColor = &H00000000
expect ZodiViva.cmdZoomImg.Picture = cmdZoomImgOff
expect ZodiViva.cmdClipImg.Picture = cmdClipImgOff
expect ZodiViva.cmdIconicImg.Picture = cmdIconicImgOff
expect ZodiViva.cmdResetImg.Picture = cmdResetImgOff
expect ZodiViva.cmdHelpImg.Picture = cmdHelpImgUp
expect ZodiViva.ScanBImg.Picture = ScanBImgUp
expect SaveFlag = 0
expect Sound =
expect User =
expect Editor = ICONEDIT.EXE
expect FontName = 1
expect ZmStyle = 0
expect MainLeft = (unset)
expect ZmTop = (unset)
expect ZodiViva.Label1.FontName = ＭＳ ゴシック

# The layout as created: the about picture hidden behind the lists, the send button hidden.
expect ZodiViva.Image2.Visible = False
expect ZodiViva.Image2.Enabled = False
expect ZodiViva.Image2.Tag = No
expect ZodiViva.cmdSend.Visible = False
expect ZodiViva.Label1.Tag = No
expect ZodiViva.Label1.Width = 4290
expect ZodiViva.Dir1.Height = 1380

# Minimised, the window is titled with the version; restored, with the name.
minimize ZodiViva
expect ZodiViva.WindowState = 1
expect ZodiViva.Caption = Version 0.6c
restore ZodiViva
expect ZodiViva.WindowState = 0
expect ZodiViva.Caption = Varnelo

# Closing it from the control menu ends the program.
close ZodiViva
#< ! end
