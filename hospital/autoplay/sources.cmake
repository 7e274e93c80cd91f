# Sources of hospital/autoplay (the bot and the balance report), relative to hospital/.
list(APPEND HOSPITAL_SOURCES
  autoplay/AutoplayBot.cpp
  autoplay/AutoplayPlanner.cpp
  autoplay/BalanceChart.cpp
  autoplay/BalanceReport.cpp
)
