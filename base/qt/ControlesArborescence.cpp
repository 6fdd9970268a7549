/*
 * Carries out the text and tree interfaces on Qt widgets, with each Noeud being a QTreeWidgetItem
 * pointer that stays valid until the tree is cleared or the item deleted.
 */
#include "base/qt/ControlesArborescence.h"

#include <QLabel>
#include <QTreeWidget>

#include "platform/qt/QtPlatform.h"

namespace {
// One above Qt::UserRole, where FixeDonneeNoeud stores a node's pointer, so both values fit on one
// item.
constexpr int RoleImage = Qt::UserRole + 1;
}

void TControleTexteQt::FixeTexte(const std::string& texte)
{
    if (libelle_)
        libelle_->setText(plat::VersQString(texte));
}

TArbreVueQt::TArbreVueQt(QTreeWidget* arbre, QList<QIcon> images) : arbre_(arbre), images_(std::move(images)) {}

void TArbreVueQt::Vide()
{
    arbre_->clear();
}

TArbreVue::Noeud TArbreVueQt::AjouteNoeud(Noeud parent, const std::string& texte)
{
    // The constructor attaches the item, so its parent or the tree owns it.
    auto* item = parent ? new QTreeWidgetItem(static_cast<QTreeWidgetItem*>(parent))
                        : new QTreeWidgetItem(arbre_);
    item->setText(0, plat::VersQString(texte));
    return item;
}

void TArbreVueQt::FixeImage(Noeud noeud, int indiceImage)
{
    auto* item = static_cast<QTreeWidgetItem*>(noeud);
    if (!item)
        return;
    // Stored even when no icon has this index, so IndiceImage can still return it.
    item->setData(0, RoleImage, indiceImage);
    if (indiceImage >= 0 && indiceImage < images_.size())
        item->setIcon(0, images_[indiceImage]);
}

void TArbreVueQt::Deploie(Noeud noeud)
{
    if (auto* item = static_cast<QTreeWidgetItem*>(noeud))
        item->setExpanded(true);
}

int TArbreVueQt::IndiceImage(Noeud noeud)
{
    auto* item = static_cast<QTreeWidgetItem*>(noeud);
    if (!item)
        return -1;
    QVariant v = item->data(0, RoleImage);
    return v.isValid() ? v.toInt() : -1;
}
