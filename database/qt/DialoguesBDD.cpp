#include "database/qt/DialoguesBDD.h"

#include "database/qt/FChoixTables.h"
#include "platform/Services.h"

bool TDialoguesBDD::ChoisitTables(QWidget* proprietaire, std::string& tables, std::string& jointure)
{
    TFenChoixTables fenetre(proprietaire, &tables, &jointure, false);
    return fenetre.exec() == plat::TDialogueBase::ResultatOk;
}

void InstalleDialoguesBDD()
{
    static TDialoguesBDD dialogues;
    plat::InstalleService<ServiceDialoguesBDD>(&dialogues);
}
