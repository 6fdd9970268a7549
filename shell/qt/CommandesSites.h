#pragma once
// The main window's site, e-mail and Exchange commands: each runs its dialog on the open
// dossier and, after OK, writes what changed and tells the user. A command whose guard fails
// (no dossier, no record) does nothing.
class QWidget;

// Sites: the ParamBDD lines of config.conf and dossiers.conf written again. True after OK (the
// caller then probes the local server again).
bool CommandeSitesWeb(QWidget* proprietaire);
// E-mail: the "EMail" line of config.conf written again.
void CommandeEMail(QWidget* proprietaire);
// Exchange: the dialog writes both keys; the database structure is saved when either changed.
void CommandeTablesExchange(QWidget* proprietaire);
