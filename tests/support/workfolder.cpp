/*
 * Construction enters a fresh temporary folder; destruction returns to the directory before.
 */
#include "workfolder.h"

#include <QDir>

WorkFolder::WorkFolder()
    : m_previous(QDir::currentPath())
{
    m_entered = m_dir.isValid() && QDir::setCurrent(m_dir.path());
}

WorkFolder::~WorkFolder()
{
    QDir::setCurrent(m_previous);
}
