// Texts of the framework's standard dialogs that its own translations do not carry in
// every language the program speaks (the kinds in the file dialog's list): the program's
// translations supply them. Never compiled: only the translation tools read this file.
#if 0
QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms")
QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive")
#endif
