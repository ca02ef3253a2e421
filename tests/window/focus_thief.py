#!/usr/bin/env python3
"""A window of another toolkit that takes the focus in the middle of a send: it shows itself,
titled "Thief", once the file named first holds at least the number of characters named
second, and writes every change of its text field to the file named third."""
import sys
import tkinter

watched, count, record = sys.argv[1], int(sys.argv[2]), sys.argv[3]
root = tkinter.Tk()
root.title("Thief")
root.withdraw()
text = tkinter.StringVar()
field = tkinter.Entry(root, textvariable=text)
field.pack()


def write(*_):
    with open(record, "w", encoding="utf-8") as file:
        file.write(text.get())


def characters():
    try:
        with open(watched, encoding="utf-8") as file:
            return len(file.read())
    except (OSError, UnicodeDecodeError):
        return 0


def watch():
    if characters() < count:
        root.after(2, watch)
        return
    root.deiconify()
    root.bind("<Map>", lambda _: field.focus_force())


write()
text.trace_add("write", write)
watch()
root.after(60000, root.destroy)
root.mainloop()
