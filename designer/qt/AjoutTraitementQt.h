#pragma once
// "Ajout sous-traitement" and the structure view's insertion commands: the step-type chooser,
// then the insertion of the chosen model or QRB file (designer/InsertionTraitement.h).
class QWidget;
class TGeneriqueQRB;
class TVisionneurStructQRB;
class TtplBlocQRB;

// Before `avant` when it is a screen or tab book (the panel whose "Insérer un sous-traitement
// principal" was chosen); otherwise at the end of `cible`'s children (of the top level when null).
// True when a step was inserted.
bool AjouteTraitement(TVisionneurStructQRB& vue, QWidget* proprietaire, TGeneriqueQRB* avant, TtplBlocQRB* cible);
