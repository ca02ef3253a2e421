# The lines before the start and how values print. The program file names the program folder
# and the settings file; the current folder is where the folder list opens; the screen size
# centres the main window. Reading a window that does not exist does not create it, and the
# script goes on inside a modal window.
#> mkdir prog
#> mkdir icons
program $TMP/prog/browser
cwd $TMP/icons
screen 800 600
start
expect ProgramFolder = $TMP/prog/
expect IniFileName = browser.ini
expect ZodiViva.Dir1.Path = $TMP/icons
expect ZodiViva.Left = 3645
expect ZodiViva.Top = 3030
expect MainLeft = (unset)
expect SaveFlag = 0
expect IconFiles(0) =
expect IconFiles(32767) =

# Colours, booleans and pictures, from the layout.
expect ZodiViva.Picture1.BackColor = &H00C0C0C0
expect ZodiViva.Shape1.FillColor = &H00000000
expect ZodiViva.Picture1.DragIcon = unreadable
expect ZodiViva.Image1(3).Picture = (none)
expect ZodiViva.Image2.Visible = False
expect ZodiViva.Visible = True

# Reading never creates a window.
close SetForm
expect SetForm.Caption = (not loaded)
expect SetForm.Text1.Text = (not loaded)
expect SetForm.Loaded = False

# The settings window is modal: these lines run while it is open.
click ZodiViva.setImg
expect SetForm.Loaded = True
expect SetForm.Text1.Text = ICONEDIT.EXE
expect SetForm.Check1.Value = 0
check SetForm.Check1 on
expect SetForm.Check1.Value = 1
expect SetForm.Option1.Value = True
expect SetForm.Option2.Value = False
type SetForm.Text1 "gimp \"my\" \\ editor"
expect SetForm.Text1.Text = gimp "my" \ editor
# Typing raises the text box's change event, which takes the editor at once.
expect Editor = gimp "my" \ editor
click SetForm.cmdCan
expect SetForm.Loaded = False
close ZodiViva
