# The start-up on a 640 x 480 screen, without a settings file: the main window is centred and
# shows the title, the lamp is off, and closing it ends the program.
screen 640 480
start
expect ZodiViva.Left = 2445
expect ZodiViva.Top = 2130
expect ZodiViva.Label1.Caption = Varnelo 0.6c
expect ZodiViva.Shape1.FillColor = &H00000000
expect ZodiViva.cmdZoomImg.Picture = cmdZoomImgOff
expect ZmForm.Loaded = True
close ZodiViva
