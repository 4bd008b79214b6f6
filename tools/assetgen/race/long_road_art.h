#pragma once
// The 1000 m race's pictures: a country road seen from straight above in nine
// frames that scroll one into the next, the roadside advertising board, and
// the screen around the road.
#include <QImage>

namespace assetgen::art {

// Road frame `number` 1..9 (the road view's size, 420 x 600): two lanes of
// tarmac down the middle, spruce forest and a guard rail on the left, a rye
// field behind a fence on the right. Each frame shows the scenery a step
// further on than the one before, and frame 9 runs on into frame 1.
QImage LongRoadFrame(int number);
// The roadside advertising board on its two legs, its face left clear for the
// advert the screen paints under it; a gloss and the frame's inner shadow lie
// over the face.
QImage AdvertBoardPicture();
// The screen around the road (800 x 600): the title, the lights' mounting and
// the read-outs on the left, the race card on the right.
QImage LongRaceBackground();

}  // namespace assetgen::art
