# The settings window opens with the focus on "Save" (tab position 0): Return presses it. Two
# Tabs reach "Cancel" (2) past the load check box (1); a third the text box (3), where a letter
# replaces the editor command, as the Tab selected all of it. Started without a settings file,
# "Sound" stays empty on "Cancel" and becomes "No" on "Save".
#> mkdir icons
cwd $TMP/icons
start
expect Sound =

click ZodiViva.setImg
key SetForm Tab
key SetForm Tab
key SetForm Return
expect SetForm.Loaded = False
expect Sound =

click ZodiViva.setImg
key SetForm Return
expect SetForm.Loaded = False
expect Sound = No

click ZodiViva.setImg
key SetForm Tab
key SetForm Tab
key SetForm Tab
key SetForm q
expect SetForm.Text1.Text = q
expect Editor = q
key SetForm Escape
expect SetForm.Loaded = False
close ZodiViva
#> after config/varnelo.ini
[Varnelo]
Save=No
#> end
