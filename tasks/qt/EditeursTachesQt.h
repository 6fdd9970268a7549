#pragma once
// Registers the task dialogs that inspector rows open: the list of an event's task ("Lien" rows)
// and the chain editor of a page's two reserved chains.
void EnregistreEditeursTachesQt();
