// The story of the demo, started by a new game: a second background that
// comes in with a transition, a few lines and a choice, whose first answer
// takes a detour through the play scene and whose third asks the player's
// name and greets the player by it.
var answer = 120, namestatus = 121, chartslot = 160, chartwork = 161
command nameinput
command selectchart
function setroute
function setachievement
// The route chart shows the story's start as its first node, seen.
chartslot = 1
setroute(0)
call "story"
// The wipe below starts from the screen the story left: drawn once more
// without its layers, all black.
wait 0
sys capturefrom
sys 0x33330015 0, "bg02"
sys 0x33330013 0, 1
capture 1, 20
msg "zav のデモへようこそ。"
// A choice with a time limit: after eight seconds it takes the second
// answer by itself.
choice timeout 8000 default 2 {
  lead "寄り道しますか？"
  "寄り道する" { answer = 1 }
  "おしまい" { answer = 2 }
  "名前を決める" { answer = 3 }
}
// Each answer taken counts towards the achievement of all three.
setachievement(9 + answer)
if answer == 1: call "play"
// Going straight to the end: the route chart shows the road taken from the
// start and the roads still open. The player goes on to the epilogue and
// from there to the end; from the epilogue's chart, a jump back to this
// node comes back here as it was, and the epilogue plays again.
if answer == 2 {
  chartwork = 1
  chartslot = 3
  selectchart()
  while chartslot == 3 || chartslot == 5 {
    if chartslot == 5: msg "エピローグ。\x0D\n通った道はルートチャートに残り、いつでも戻れます。"
    selectchart()
  }
}
// The name dialog opens over the story's page, not over the answered
// choice: one frame of the message screen first.
if answer == 3 {
  wait 0
  nameinput()
  if namestatus == 1: msg "よろしくお願いします、#姓#名さん。"
}
setachievement(5)
msg "ありがとうございました。"
storyend
