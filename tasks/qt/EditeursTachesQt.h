#pragma once
// Registers the task dialogs that inspector rows open: the list of an event's task ("Lien" rows),
// the chain editor of a page's two reserved chains and the parenting of a multi-line screen.
void EnregistreEditeursTachesQt();
