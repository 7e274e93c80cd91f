# Sources of city/clothes, relative to city/.
list(APPEND CITY_SOURCES
  clothes/ClothesDataBase.cpp
  clothes/PlayerClothes.cpp
  clothes/PlayerClothesPanel.cpp
)
