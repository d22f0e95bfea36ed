/*
 * Each update credits the spider with the rise since the last credited score: from 500 to 530 it
 * adds 30, once.
 */
#include "board/SpiderBonusWatcher.h"

#include "board/GameModel.h"
#include "board/Spider.h"

SpiderBonusWatcher::SpiderBonusWatcher(Spider* spider, GameModel* model)
    : m_spider(spider), m_model(model), m_lastScore(model->GetScore())
{
}

void SpiderBonusWatcher::OnUpdate(Application*, unsigned int)
{
    int gain = m_model->GetScore() - m_lastScore;
    if (gain >= 1) {
        m_spider->AddScore(gain);
        m_lastScore = m_model->GetScore();
    }
}
