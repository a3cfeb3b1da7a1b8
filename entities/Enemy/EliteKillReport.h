#pragma once

class EnemyView;

// Reports an elite's kill to analytics with the seconds it was in combat; other kills report
// nothing.
void ReportEliteKill(const EnemyView& enemy, float combatSeconds);
