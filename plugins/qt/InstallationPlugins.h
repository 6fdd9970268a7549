#pragma once
// Puts the plug-in windows where the lower folders call them: the editor of the PHP plug-in
// task, the quick-entry editor's plug-in dialog and the agenda's drag-and-drop plug-in.
void InstallePlugins();
