#pragma once
// Qt controls behind the folder-tree interfaces: a label for the progress texts and a
// QTreeWidget for RemplitArbre (image indexes come from an optional list of icons).
#include <QIcon>
#include <QList>

#include "base/StructRepertoire.h"

class QLabel;
class QTreeWidget;

class TControleTexteQt : public TControleTexte {
public:
    explicit TControleTexteQt(QLabel* libelle) : libelle_(libelle) {}
    void FixeTexte(const std::string& texte) override;

private:
    QLabel* libelle_;
};

class TArbreVueQt : public TArbreVue {
public:
    explicit TArbreVueQt(QTreeWidget* arbre, QList<QIcon> images = {});
    void Vide() override;
    Noeud AjouteNoeud(Noeud parent, const std::string& texte) override;
    void FixeImage(Noeud noeud, int indiceImage) override;
    void Deploie(Noeud noeud) override;

    // Image index last given to the node (-1 when none).
    static int IndiceImage(Noeud noeud);

private:
    QTreeWidget* arbre_;
    QList<QIcon> images_;
};
