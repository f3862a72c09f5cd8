#include "table/frmzerla.h"

// The rules and about panels lie over the table and never pause the game. The two rules never show together, nor
// the Italian rules with the about text; the about text may lie in front of the English rules.

void frmzerla::english_Click() {
    Text2.setVisible(true);
    Text2.bringToFront();
    Text3.setVisible(false);
    Text4.setVisible(false);
}

void frmzerla::Italiano_Click() {
    Text3.setVisible(true);
    Text3.bringToFront();
    Text2.setVisible(false);
    Text4.setVisible(false);
}

void frmzerla::menu_about_Click() {
    Text3.setVisible(false);
    if (!Text4.visible()) {
        Text4.setVisible(true);
        Text4.bringToFront();
    } else {
        Text4.setVisible(false);
    }
}

void frmzerla::Text3_Click() { Text3.setVisible(false); }

void frmzerla::Text4_Click() { Text4.setVisible(false); }

void frmzerla::Verde_Click(int16_t) { nascondipannelli(); }

void frmzerla::Rosso_Click(int16_t) { nascondipannelli(); }

void frmzerla::nascondipannelli() {
    Text2.setVisible(false);
    Text3.setVisible(false);
    Text4.setVisible(false);
}
